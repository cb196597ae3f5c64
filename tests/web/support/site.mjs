// The built site under test (IKT_SITE_DIR, set by CTest): its files as they are on disk, and the
// project's static server started on a free port of 127.0.0.1 for one test.
import { createHash } from 'node:crypto';
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { serve } from '../../../web/static_server.mjs';

export const siteDir = process.env.IKT_SITE_DIR;
if (!siteDir) throw new Error('IKT_SITE_DIR names no site folder: run the tests through ctest');

// Every file under root, as the site's addresses name them ("fonts/tahoma.woff2"), in order.
export function filesOf(root = siteDir) {
  const walk = (folder, prefix) =>
    readdirSync(folder, { withFileTypes: true }).flatMap((entry) =>
      entry.isDirectory()
        ? walk(join(folder, entry.name), `${prefix}${entry.name}/`)
        : [`${prefix}${entry.name}`],
    );
  return walk(root, '').sort();
}

export function digestOf(root, file) {
  return createHash('sha256').update(readFileSync(join(root, file))).digest('hex');
}

// Serves root until stop(), which closes the open connections too, so that nothing more can be
// fetched from it: the network is gone for the page.
export async function startServer(root = siteDir) {
  const { server, url } = await serve(root);
  const stop = () =>
    new Promise((done) => {
      server.close(done);
      server.closeAllConnections();
    });
  return { url, stop };
}

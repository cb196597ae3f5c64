// The browser tests' npm packages, from tests/web/node_modules (installed by scripts/setup.sh's
// ikt_require_web), with a clear word when they are missing.
export async function npmPackage(name) {
  try {
    return await import(name);
  } catch (error) {
    if (error.code !== 'ERR_MODULE_NOT_FOUND') throw error;
    throw new Error(
      `${name} is not installed in tests/web/node_modules: ` +
        'run scripts/test, or `source scripts/setup.sh && ikt_require_web`',
    );
  }
}

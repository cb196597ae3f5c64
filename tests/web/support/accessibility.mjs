// axe-core's checks of WCAG 2.0, 2.1 and 2.2 at levels A and AA on a page, or on a part of it
// named by a selector (a window of the program, a dialog). assertAccessible fails with one line per
// violation: the rule, its impact and the elements.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';

const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const levelAA = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22a', 'wcag22aa'];

// The violations, and how many rules found something to check and passed.
export async function checkAccessibility(page, selector = null) {
  if (!(await page.evaluate(() => typeof window.axe === 'object'))) {
    await page.addScriptTag({ content: axeSource });
  }
  return page.evaluate(
    async (context, tags) => {
      const result = await window.axe.run(context ?? document, {
        runOnly: { type: 'tag', values: tags },
        resultTypes: ['violations'],
      });
      return {
        violations: result.violations.map((rule) => ({
          id: rule.id,
          impact: rule.impact,
          help: rule.help,
          targets: rule.nodes.map((node) => node.target.join(' ')),
        })),
        passed: result.passes.length,
      };
    },
    selector,
    levelAA,
  );
}

export async function assertAccessible(page, selector = null) {
  const { violations, passed } = await checkAccessibility(page, selector);
  const lines = violations.map(
    (rule) => `${rule.id} (${rule.impact}): ${rule.help} — ${rule.targets.join(', ')}`,
  );
  assert.deepEqual(lines, [], `axe-core found violations:\n${lines.join('\n')}`);
  assert.ok(passed > 0, 'axe-core found nothing to check');
}

// The linter's rules for the browser edition's JavaScript: ESLint's recommended set, with the
// globals each kind of file runs among. Run by `npm run lint` (scripts/test.sh does).
import js from '@eslint/js';
import globals from 'globals';

export default [
  js.configs.recommended,
  {
    linterOptions: { reportUnusedDisableDirectives: 'error' },
    rules: {
      // An unused caught error is how the code says "whatever went wrong, do this instead".
      'no-unused-vars': ['error', { caughtErrors: 'none' }],
    },
  },
  // The page: a module in the browser.
  {
    files: ['site/venster.js', 'site/bijwerken.js', 'site/profielen.js'],
    languageOptions: { sourceType: 'module', globals: globals.browser },
  },
  // The workers and the service worker: classic scripts in a worker's global scope.
  {
    files: ['site/spelwerker.js', 'site/bench-werker.js', 'site/sw.js'],
    languageOptions: {
      sourceType: 'script',
      globals: { ...globals.worker, ...globals.serviceworker },
    },
  },
  // The game's worker also sees what velvik-spel.js (Emscripten's runtime) defines.
  {
    files: ['site/spelwerker.js'],
    languageOptions: { globals: { FS: 'readonly', ENV: 'readonly' } },
  },
  // The build helpers and the tests run in Node; the tests' page.evaluate callbacks run in the
  // page, so they see the browser's globals too.
  { files: ['bouw/**/*.mjs'], languageOptions: { sourceType: 'module', globals: globals.node } },
  {
    files: ['tests/**/*.mjs'],
    languageOptions: { sourceType: 'module', globals: { ...globals.node, ...globals.browser } },
  },
];

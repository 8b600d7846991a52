// Runs velvik-analyse bench (velvik-analyse.js and .wasm, the command-line tool built for the
// browser) and posts every line it prints.
'use strict';
var Module = {
  print: (regel) => postMessage(regel),
  printErr: (regel) => postMessage(regel),
  onRuntimeInitialized: () => {
    try {
      Module.callMain(['bench']);
    } catch (fout) {
      postMessage('fout: ' + fout);
    }
  },
};
importScripts('velvik-analyse.js');

// Linked before a test program that runs under Node: getenv() sees Node's environment, which
// Emscripten would otherwise replace with a few fixed values of its own.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  Object.assign(ENV, process.env);
});

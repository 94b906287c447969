// Put before the worker's program (--pre-js): the page's messages { ticket, kind, input } are
// answered in order with { ticket, kind, ok, output, ms }; those that come before the program
// is ready wait for it. (Module is the program's, declared just before.)
// The worker's own program is asked for under the build's name it was started with.
Module.locateFile = (path, prefix) => prefix + path + self.location.search;
(function () {
  const waiting = [];
  let ready = false;
  function toHeap(text) {
    const size = lengthBytesUTF8(text) + 1;
    const at = _malloc(size);
    stringToUTF8(text, at, size);
    return at;
  }
  function answer(job) {
    const start = performance.now();
    const kind = toHeap(job.kind), input = toHeap(job.input);
    const out = Module._matchstick_worker_run(kind, input);
    _free(kind);
    _free(input);
    postMessage({ticket: job.ticket, kind: job.kind, ok: out !== 0, output: out ? UTF8ToString(out) : '',
                 ms: performance.now() - start});
  }
  Module.onRuntimeInitialized = () => {
    ready = true;
    waiting.splice(0).forEach(answer);
  };
  self.onmessage = e => (ready ? answer(e.data) : waiting.push(e.data));
})();

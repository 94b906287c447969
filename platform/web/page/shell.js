// The page around the game: one tab at a time, the data folder from
// IndexedDB, messages, the back gesture, sound after the first touch,
// the offline copy, and window.matchstick for scripted play.
'use strict';
(function () {
  const canvas = document.getElementById('game');
  const box = document.getElementById('message');

  // The address's query is the game's command line: ?lang=ja&stage=6-43&seed=1
  const args = [];
  for (const [name, value] of new URLSearchParams(location.search))
    if (['lang', 'stage', 'seed', 'ad-fill'].includes(name)) args.push('--' + name, value);

  const messages = [];
  function showNext() {
    if (!box.hidden || !messages.length) return;
    box.querySelector('p').textContent = messages.shift();
    box.hidden = false;
  }
  box.querySelector('button').addEventListener('click', () => { box.hidden = true; showNext(); canvas.focus(); });

  let ready;
  const started = new Promise(resolve => { ready = resolve; });
  window.matchstick = {
    started,
    messages: [],
    run: line => Module.ccall('matchstick_run', 'string', ['string'], [line]),
  };

  window.Module = {
    arguments: args,
    canvas,
    secondTab: false,
    storageAvailable: false,
    showMessage(title, text) {
      window.matchstick.messages.push(text);
      messages.push(text);
      showNext();
    },
    preRun: [() => {
      FS.mkdir('/data');
      if (Module.secondTab) return;
      try {
        FS.mount(IDBFS, {}, '/data');
      } catch (e) {
        return;
      }
      addRunDependency('data');
      FS.syncfs(true, error => {
        Module.storageAvailable = !error;
        removeRunDependency('data');
      });
    }],
    // 'playing', 'refused' (another tab has the game) or 'failed'.
    onSettled: state => ready(state),
  };

  // The browser's back gesture or button is the game's back key.
  history.replaceState({matchstick: 'out'}, '');
  history.pushState({matchstick: 'in'}, '');
  addEventListener('popstate', () => {
    history.pushState({matchstick: 'in'}, '');
    if (Module.calledRun) Module.ccall('matchstick_key', null, ['string'], ['escape']);
  });

  // Browsers start sound only from a touch or a key.
  const resume = () => {
    const audio = Module.webAudio;
    if (audio && audio.context && audio.context.state === 'suspended' && !document.hidden) audio.context.resume();
  };
  for (const type of ['touchstart', 'mousedown', 'keydown']) addEventListener(type, resume, true);
  canvas.addEventListener('contextmenu', e => e.preventDefault());

  if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js').catch(() => {});

  function start() {
    const script = document.createElement('script');
    script.src = 'matchstick.js';
    document.body.appendChild(script);
  }
  // One tab plays: the lock is held as long as this page lives; a second tab
  // is told and touches nothing.
  if (navigator.locks) {
    navigator.locks.request('matchstick-game', {ifAvailable: true}, lock => {
      Module.secondTab = !lock;
      start();
      return lock ? new Promise(() => {}) : undefined;
    });
  } else {
    start();
  }
})();

// The page around the game: one tab at a time, the data folder from
// IndexedDB, links to shared puzzles, messages, a phone's keyboard, the back
// gesture, sound after the first touch, the offline copy, and
// window.matchstick for scripted play.
'use strict';
(function () {
  const canvas = document.getElementById('game');
  // Every file is asked for under its build's name ("?build=…", which the
  // offline copy ignores), so no cache of the browser's can hand this page
  // a file of another build.
  const build = new URL(document.currentScript.src).search;
  const box = document.getElementById('message');

  // The address's query is the game's command line: ?lang=ja&stage=6-43&seed=1
  const args = [];
  for (const [name, value] of new URLSearchParams(location.search))
    if (['lang', 'stage', 'seed', 'ad-fill'].includes(name)) args.push('--' + name, value);

  // A link to a shared puzzle, …/#p=CODE, opens the game on it, at start as
  // --play does, or while the game runs. The address forgets it once read,
  // so a reload opens the home screen and the same link works again.
  const linkedCode = () => (location.hash.startsWith('#p=') ? decodeURIComponent(location.hash.slice(3)) : null);
  const forgetLink = () => history.replaceState(history.state, '', location.pathname + location.search);
  if (linkedCode() !== null) {
    args.push('--play', linkedCode());
    forgetLink();
  }
  addEventListener('hashchange', () => {
    const code = linkedCode();
    if (code === null) return;
    forgetLink();
    if (Module.calledRun && !Module.secondTab) Module.ccall('matchstick_open_link', null, ['string'], [code]);
  });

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
    locateFile: (path, prefix) => prefix + path + build,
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

  // Typing on a phone: while a field of the game is being edited, the page's hidden text box has
  // the focus, so the phone shows its keyboard. What lands in the box (a keyboard's characters, a
  // finished composition, a paste) goes to the game and leaves the box empty. Keys the game reads
  // itself (a desktop's characters, Backspace, Enter) come through the window's key events, which
  // keep them out of the box.
  const typing = document.getElementById('typing');
  Module.showKeyboard = shown => {
    if (shown && document.activeElement !== typing) typing.focus({preventScroll: true});
    else if (!shown && document.activeElement === typing) typing.blur();
  };
  const sendTyped = () => {
    const text = typing.value;
    if (!text) return;
    typing.value = '';
    Module.ccall('matchstick_type', null, ['string'], [text]);
  };
  typing.addEventListener('input', e => { if (!e.isComposing) sendTyped(); });
  typing.addEventListener('compositionend', sendTyped);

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

  // The offline copy is made once the game has loaded, from the files this
  // load has just fetched, so a first visit downloads them once.
  if ('serviceWorker' in navigator) {
    started.then(() => navigator.serviceWorker.register('sw.js')).catch(() => {});
  }

  function start() {
    const script = document.createElement('script');
    script.src = 'matchstick.js' + build;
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
  } else if ('BroadcastChannel' in window) {
    askTheOtherTabs(taken => {
      Module.secondTab = taken;
      start();
    });
  } else {
    start();
  }

  // Without Web Locks: a tab asks the others on a channel whether one holds
  // the game, and holds it if none says so within a moment. Every tab that
  // holds it, or asked before, answers a later tab's question; a refused
  // tab answers none.
  function askTheOtherTabs(decided) {
    const channel = new BroadcastChannel('matchstick-game');
    const me = {since: performance.timeOrigin, id: Math.random()};
    const earlier = (a, b) => a.since < b.since || (a.since === b.since && a.id < b.id);
    let refused = false, done = false;
    const decide = taken => {
      if (done) return;
      done = true;
      refused = taken;
      if (taken) channel.close();
      decided(taken);
    };
    channel.onmessage = ({data}) => {
      if (data.type === 'taken' && data.to === me.id) decide(true);
      else if (data.type === 'ask' && !refused && earlier(me, data.from)) channel.postMessage({type: 'taken', to: data.from.id});
    };
    channel.postMessage({type: 'ask', from: me});
    setTimeout(() => decide(false), 300);
  }
})();

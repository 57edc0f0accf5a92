// The page around the game: downloads the game's files with a loading
// bar, starts the game on the canvas, keeps the browser's own gestures off
// the canvas, enters full screen and landscape on a tap, starts the sound
// on the first tap, turns the back gesture into the game's back key, and
// installs the service worker that keeps the game playable offline.
(function () {
  'use strict';
  var VERSION = '__VERSION__';
  var SIZES = __SIZES__;

  var page = window.torvane = {
    version: VERSION,
    scene: '',
    scenes: {},         // scene name -> time (ms since navigation) of its first frame
    log: [],            // the game's last log lines
    ended: null,        // the exit status once the run is over
    dump: function (what) {
      var M = window.Module;
      if (!M || !M.tvPage) return null;
      var size = M.lengthBytesUTF8(what) + 1;
      var arg = M._malloc(size);
      M.stringToUTF8(what, arg, size);
      var out = M._tv_page_dump(M.tvPage, arg);
      M._free(arg);
      var text = M.UTF8ToString(out);
      M._free(out);
      return text;
    },
  };

  var canvas = document.getElementById('canvas');
  var fill = document.getElementById('fill');
  var status = document.getElementById('status');

  function keep(line) {
    page.log.push(line);
    if (page.log.length > 2000) page.log.splice(0, 1000);
  }

  // --- the browser's own gestures stay off the game ---------------------
  function stop(e) { e.preventDefault(); }
  ['contextmenu', 'selectstart', 'dragstart', 'gesturestart', 'gesturechange', 'dblclick']
    .forEach(function (name) { document.addEventListener(name, stop, {passive: false}); });
  // No scrolling, pinch or pull-to-refresh anywhere on the page.
  document.addEventListener('touchmove', stop, {passive: false});
  document.addEventListener('wheel', function (e) { if (e.ctrlKey) e.preventDefault(); },
                            {passive: false});

  // --- a tap: full screen, landscape, sound -----------------------------
  function lockLandscape() {
    if (screen.orientation && screen.orientation.lock)
      screen.orientation.lock('landscape').catch(function () {});
  }
  function onGesture() {
    var root = document.documentElement;
    var request = root.requestFullscreen || root.webkitRequestFullscreen;
    if (request && !(document.fullscreenElement || document.webkitFullscreenElement)) {
      try {
        var p = request.call(root, {navigationUI: 'hide'});
        if (p && p.then) p.then(lockLandscape, function () {}); else lockLandscape();
      } catch (e) { /* not allowed here: play in the browser's window */ }
    } else {
      lockLandscape();
    }
    var audio = window.Module && window.Module.tvAudio;
    if (audio && audio.context.state !== 'running') audio.context.resume();
  }
  ['touchend', 'mouseup', 'keydown'].forEach(function (name) {
    document.addEventListener(name, onGesture, {passive: true});
  });

  // --- the back gesture is the game's back key ---------------------------
  function backKey() {
    ['keydown', 'keyup'].forEach(function (type) {
      window.dispatchEvent(new KeyboardEvent(type, {key: 'Escape', code: 'Escape', bubbles: true}));
    });
  }
  history.replaceState({torvane: 'base'}, '');
  history.pushState({torvane: 'game'}, '');
  window.addEventListener('popstate', function () {
    if (page.ended !== null) return;  // after the run the back key leaves
    history.pushState({torvane: 'game'}, '');
    backKey();
  });

  // --- downloads with a loading bar ---------------------------------------
  var total = SIZES.wasm + SIZES.data + SIZES.js;
  var got = {wasm: 0, data: 0, js: 0};
  function progress() {
    var n = got.wasm + got.data + got.js;
    fill.style.width = Math.min(100, Math.round(100 * n / total)) + '%';
    status.textContent = 'Loading… ' + Math.round(n / 1048576 * 10) / 10 + ' of ' +
                         Math.round(total / 1048576 * 10) / 10 + ' MB';
  }
  function download(name, file) {
    return fetch(file + '?v=' + VERSION).then(function (res) {
      if (!res.ok) throw new Error(file + ': ' + res.status);
      if (!res.body || !res.body.getReader) {
        return res.arrayBuffer().then(function (b) { got[name] = b.byteLength; progress(); return b; });
      }
      var reader = res.body.getReader(), parts = [], length = 0;
      function pump() {
        return reader.read().then(function (r) {
          if (r.done) {
            var all = new Uint8Array(length), at = 0;
            parts.forEach(function (p) { all.set(p, at); at += p.length; });
            return all.buffer;
          }
          parts.push(r.value);
          length += r.value.length;
          got[name] = length;
          progress();
          return pump();
        });
      }
      return pump();
    });
  }
  function failed(message) {
    status.textContent = message;
    fill.style.background = '#c0392b';
  }

  // --- the service worker -------------------------------------------------
  // On a first visit it is installed once the game's files are here, so
  // that it copies them from the browser's cache; on later visits at once,
  // so that a new version found before the game runs takes over.
  var reloading = false;
  function installWorker() {
    navigator.serviceWorker.addEventListener('controllerchange', function () {
      // A new version took over while the game was still loading: start it.
      if (!reloading && !page.scene) { reloading = true; location.reload(); }
    });
    navigator.serviceWorker.register('sw.js').then(function (reg) {
      // A new version that waits is started now, before the game runs;
      // one found during play waits for the next start.
      var ask = function (worker) { if (!page.scene) worker.postMessage('take-over'); };
      if (reg.waiting && navigator.serviceWorker.controller) ask(reg.waiting);
      // Look for a new version at every start, not only when the browser does.
      if (navigator.serviceWorker.controller) reg.update().catch(function () {});
      reg.addEventListener('updatefound', function () {
        var worker = reg.installing;
        if (!worker) return;
        worker.addEventListener('statechange', function () {
          if (worker.state === 'installed' && navigator.serviceWorker.controller) ask(worker);
        });
      });
    }, function (e) { keep('page: no service worker (' + e + ')'); });
  }
  var haveWorker = 'serviceWorker' in navigator && location.protocol !== 'file:';
  if (haveWorker && navigator.serviceWorker.controller) installWorker();

  progress();
  Promise.all([download('wasm', 'torvane.wasm'), download('data', 'torvane.data'),
               download('js', 'torvane.js')]).then(function (files) {
    status.textContent = 'Starting…';
    window.Module = {
      canvas: canvas,
      wasmBinary: files[0],
      getPreloadedPackage: function () { return files[1]; },
      print: function (line) { keep(line); console.log(line); },
      printErr: function (line) { keep(line); console.warn(line); },
      tvScene: function (name) {
        page.scene = name;
        if (!(name in page.scenes)) page.scenes[name] = performance.now();
        document.getElementById('loading').style.display = 'none';
      },
      tvEnded: function (code) {
        page.ended = code;
        document.getElementById('ended').style.display = 'flex';
      },
      // A problem report from the pause panel: the recording of the run and
      // the log's last lines, saved as a file for the player to send.
      tvDownload: function (name, text) {
        var url = URL.createObjectURL(new Blob([text], { type: 'text/plain' }));
        var a = document.createElement('a');
        a.href = url;
        a.download = name;
        document.body.appendChild(a);
        a.click();
        a.remove();
        setTimeout(function () { URL.revokeObjectURL(url); }, 10000);
        page.reports = (page.reports || 0) + 1;
      },
      onAbort: function (what) { failed('The game stopped: ' + what); },
    };
    var script = document.createElement('script');
    script.text = new TextDecoder().decode(files[2]);
    document.body.appendChild(script);
    if (haveWorker && !navigator.serviceWorker.controller) installWorker();
  }, function (e) {
    failed(navigator.onLine === false ? 'Offline, and the game is not stored yet'
                                      : 'Cannot load the game: ' + e.message);
  });

  document.getElementById('again').addEventListener('click', function () { location.reload(); });
})();

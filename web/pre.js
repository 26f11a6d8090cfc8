// Runs in the page before the program: the data folder SDL gives in a browser (/libsdl/stickrun)
// lives in the browser's IndexedDB. It is read in before start, and written back after every
// frame that committed a change to the settings store, and when the page is hidden or left.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/libsdl');
  FS.mount(IDBFS, {}, '/libsdl');
  Module.addRunDependency('stickrun-saves');
  FS.syncfs(true, function (err) {
    if (err) console.warn('stickrun: the saved files could not be read (' + err + '); starting fresh');
    Module.removeRunDependency('stickrun-saves');
  });
});

(function () {
  var busy = false;
  var again = false;
  Module.stickrunPersisted = 0;  // copies finished (the browser test waits on it)
  Module.stickrunPersist = function () {
    if (busy) {
      again = true;
      return;
    }
    busy = true;
    FS.syncfs(false, function (err) {
      busy = false;
      if (err) console.warn('stickrun: the saved files could not be written (' + err + ')');
      else Module.stickrunPersisted++;
      if (again) {
        again = false;
        Module.stickrunPersist();
      }
    });
  };
  // A hidden page gets no animation frames, so the game stands still; its sound is held here
  // (SDL's audio context) and goes on when the page shows again.
  function audioContext() {
    return Module.SDL2 && Module.SDL2.audioContext;
  }
  // Browsers start sound only in answer to a user's action, and a finger's touchstart (which
  // SDL listens to) is not one: the sound starts at the end of the first touch, click or key.
  function startAudio() {
    var audio = audioContext();
    if (audio && audio.state === 'suspended' && !Module.stickrunAudioHeld) audio.resume();
  }
  ['touchend', 'pointerup', 'mousedown', 'keydown'].forEach(function (name) {
    document.addEventListener(name, startAudio, true);
  });
  document.addEventListener('visibilitychange', function () {
    var hidden = document.visibilityState === 'hidden';
    if (hidden && Module.calledRun) Module.stickrunPersist();
    var audio = audioContext();
    if (audio && hidden && audio.state === 'running') {
      Module.stickrunAudioHeld = true;
      audio.suspend();
    } else if (audio && !hidden && Module.stickrunAudioHeld) {
      Module.stickrunAudioHeld = false;
      audio.resume();
    }
  });
  window.addEventListener('pagehide', function () {
    if (Module.calledRun) Module.stickrunPersist();
  });
})();

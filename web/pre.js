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
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden' && Module.calledRun) Module.stickrunPersist();
  });
  window.addEventListener('pagehide', function () {
    if (Module.calledRun) Module.stickrunPersist();
  });
})();

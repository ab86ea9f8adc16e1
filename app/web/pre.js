// Part of hulvenor.js, run before the game starts: its folders in the browser. The asset
// tree is packed with the build at /assets; the player's stores live at /hulvenor-data,
// kept in the browser's IndexedDB: read in before the game starts, written back after
// each change (the store's own write is a whole new file renamed over the old one, and
// IndexedDB takes each write-back as one transaction).
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  ENV.HULVENOR_ASSETS = "/assets";
  ENV.HULVENOR_DATA_DIR = "/hulvenor-data";
  FS.mkdir("/hulvenor-data");
  FS.mount(IDBFS, {}, "/hulvenor-data");
  addRunDependency("hulvenor-stores");
  FS.syncfs(true, function (error) {
    if (error) console.error("stores: cannot read the saved stores: " + error);
    removeRunDependency("hulvenor-stores");
  });
});

// One write-back at a time; changes made while one runs go in the next.
Module.hulvenorPersist = (function () {
  let running = false;
  let again = false;
  function writeBack() {
    running = true;
    again = false;
    FS.syncfs(false, function (error) {
      if (error) console.error("stores: cannot save the stores: " + error);
      running = false;
      if (again) writeBack();
    });
  }
  return function () {
    if (running) again = true;
    else writeBack();
  };
})();

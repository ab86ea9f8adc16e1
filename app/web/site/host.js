// The host page's side of the game: the canvas, the page bridge's rules, the player's
// start on the partner page, and what the page may read of the running game. Loaded before
// hulvenor.js; the page calls hulvenorHost.partner() or hulvenorHost.portal().
(function () {
  "use strict";

  const search = new URLSearchParams(location.search);
  // The build's own address: calls from a page of another origin are accepted only from
  // a domain the game allowed.
  const buildOrigin = new URL("hulvenor.js", location.href).origin;
  const allowedDomains = [];

  function fromAllowedDomain() {
    const host = location.hostname;
    return allowedDomains.some(function (domain) { return host === domain || host.endsWith("." + domain); });
  }

  window.hulvenorHost = {
    acceptsCalls: function () { return location.origin === buildOrigin || fromAllowedDomain(); },
    allowDomain: function (domain) { if (allowedDomains.indexOf(domain) < 0) allowedDomains.push(domain); },

    // The partner edition: the page shows its start-up picture and the game's loading, and
    // starts the game when the player asks, once the game has loaded.
    partner: function () {
      window.setPreloaderProgress = function (percent) {
        page.progress.push(percent);
        document.getElementById("fill").style.width = Math.max(0, Math.min(100, percent)) + "%";
        if (percent >= 100) document.getElementById("play").hidden = false;
      };
      document.getElementById("play").addEventListener("click", function () {
        if (page.started || typeof window.startGame !== "function") return;
        page.started = true;
        document.getElementById("startup").remove();
        window.startGame();
      });
    },

    // The portal edition: the portal's API (loaded by the page) starts the game.
    portal: function (api) {
      api.addEventListener(window.OrvenzaApiEvent.API_INITIALISED, function () { page.started = true; });
    },
  };

  // Read by tests and tools: the percents the game reported, whether the game was started,
  // and the game's values (see hulvenor_query).
  const page = {
    progress: [],
    started: false,
    query: function (name) {
      if (!window.Module || !Module.calledRun) return "";
      Module.ccall("hulvenor_query", null, ["string"], [String(name)]);
      return Module.hulvenorAnswer;
    },
  };
  window.hulvenorPage = page;

  // Only the run's seed is taken from the address; nothing else there changes the game.
  const gameArguments = [];
  if (/^[0-9]{1,9}$/.test(search.get("seed") || "")) gameArguments.push("--seed", search.get("seed"));

  window.Module = {
    canvas: document.getElementById("canvas"),
    arguments: gameArguments,
    print: function (text) { console.log(text); },
    printErr: function (text) { console.error(text); },
  };
})();

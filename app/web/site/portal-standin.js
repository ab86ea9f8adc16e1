// A stand-in for the game portal's run-time API, for the portal page served locally and
// its tests. It offers the API's classes under their names with the constants, calls,
// argument order and ready event the game relies on; it checks the arguments of `ini`
// and throws on wrong ones, as a strict API would. The ready event comes a moment after
// `ini`, or, with "?hold=1" in the page's address, only when hulvenorPortal.ready() is
// called. Everything the game asked for is kept in hulvenorPortal.calls.
(function () {
  "use strict";

  const listeners = {};
  let initialised = false;
  let readyWanted = false;

  const portal = {
    calls: [],
    ready: function () {
      readyWanted = true;
      if (initialised) announce();
    },
  };
  window.hulvenorPortal = portal;

  function announce() {
    if (portal.announced) return;
    portal.announced = true;
    (listeners[OrvenzaApiEvent.API_INITIALISED] || []).slice().forEach(function (listener) { listener(); });
  }

  function expect(condition, what) {
    if (!condition) throw new TypeError("OrvenzaApi.ini: " + what);
  }

  window.OrvenzaApiEvent = { API_INITIALISED: "apiInitialised" };
  window.OrvenzaApiPortals = { VORTALINE: "vortaline" };
  window.OrvenzaApiLinks = { TO_GAME: "toGame", TO_GAME_SCORE: "toGameScore", TO_PORTAL_BY_MORE_GAMES: "toPortalByMoreGames" };
  // The portal's number encoding; the game looks it up and never calls it.
  window.NumberCrypto = {
    encode: function (number) { return btoa(String(number)); },
    decode: function (text) { return Number(atob(text)); },
  };

  window.OrvenzaApi = {
    ini: function (stage, portalId, extra, gameId, first, second, third) {
      portal.calls.push({ call: "ini", args: Array.prototype.slice.call(arguments, 1) });
      expect(arguments.length === 7, "seven arguments expected, got " + arguments.length);
      expect(stage instanceof HTMLElement, "the first argument is the game's stage");
      expect(portalId === OrvenzaApiPortals.VORTALINE, "unknown portal " + portalId);
      expect(extra === undefined || extra === null, "the third argument is left empty");
      expect(typeof gameId === "string" && gameId.length > 0, "the game id is a text");
      expect([first, second, third].every(function (flag) { return typeof flag === "boolean"; }), "three switches");
      expect(!initialised, "started twice");
      initialised = true;
      const hold = new URLSearchParams(location.search).get("hold") === "1";
      if (readyWanted) setTimeout(announce, 0);
      else if (!hold) setTimeout(announce, 300);
    },
    navigateTo: function (linkId) {
      portal.calls.push({ call: "navigateTo", args: [linkId] });
      const known = Object.keys(OrvenzaApiLinks).some(function (key) { return OrvenzaApiLinks[key] === linkId; });
      if (!known) throw new TypeError("OrvenzaApi.navigateTo: unknown link " + linkId);
      console.log("portal: navigate to " + linkId);
    },
    addEventListener: function (type, listener) { (listeners[type] = listeners[type] || []).push(listener); },
    removeEventListener: function (type, listener) {
      listeners[type] = (listeners[type] || []).filter(function (known) { return known !== listener; });
    },
  };
})();

// Measurement hooks for the game tests. The figures are reported, never asserted.
//
// MEASURE_HOOKS runs in every document before the page's scripts and sets up
// window.hulvenorMeasure:
//   frameworkIni      performance.now() of the first console line containing "framework_ini";
//   startFrames() / stopFrames()
//                     record requestAnimationFrame times, and how long the page's own frame
//                     callbacks took, in between;
//   tapToSoundMs()    for each press on the page since startFrames(), the time to the first
//                     audio buffer with sound in it that the page's script processor filled
//                     after silence (presses while sound plays are left out).
export const MEASURE_HOOKS = `(() => {
  const measure = { frameworkIni: null, presses: [], buffers: [], recordingSince: 0 };
  window.hulvenorMeasure = measure;

  for (const level of ['log', 'info', 'warn', 'error', 'debug']) {
    const original = console[level];
    console[level] = function (...args) {
      if (measure.frameworkIni === null && args.some((arg) => String(arg).includes('framework_ini'))) {
        measure.frameworkIni = performance.now();
      }
      return original.apply(this, args);
    };
  }

  // The page's frame callbacks are timed only while recording.
  let recording = null;
  const requestFrame = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => requestFrame((time) => {
    const started = performance.now();
    try {
      callback(time);
    } finally {
      if (recording) recording.work.push(performance.now() - started);
    }
  });
  measure.startFrames = () => {
    measure.recordingSince = performance.now();
    const current = { times: [], work: [] };
    recording = current;
    const tick = (time) => {
      if (recording !== current) return;
      current.times.push(time);
      requestFrame(tick);
    };
    requestFrame(tick);
  };
  measure.stopFrames = () => {
    const done = recording;
    recording = null;
    return done;
  };

  // Pointer events come for mouse and touch alike, once per press.
  window.addEventListener('pointerdown', () => measure.presses.push(performance.now()), { capture: true });

  // Audio the page renders through a script processor: note each buffer's loudest sample.
  const Context = window.AudioContext;
  if (Context) {
    const createScriptProcessor = Context.prototype.createScriptProcessor;
    Context.prototype.createScriptProcessor = function (...args) {
      const node = createScriptProcessor.apply(this, args);
      let handler = null;
      Object.defineProperty(node, 'onaudioprocess', {
        get: () => handler,
        set: (pageHandler) => {
          handler = pageHandler;
          node.addEventListener('audioprocess', (event) => {
            if (handler !== pageHandler) return;
            pageHandler.call(node, event);
            let peak = 0;
            for (let channel = 0; channel < event.outputBuffer.numberOfChannels; channel += 1) {
              for (const sample of event.outputBuffer.getChannelData(channel)) peak = Math.max(peak, Math.abs(sample));
            }
            measure.buffers.push([performance.now(), peak]);
          });
        },
      });
      return node;
    };
  }
  const SILENCE = 1e-4;
  measure.tapToSoundMs = () => measure.presses.filter((pressed) => pressed >= measure.recordingSince).flatMap((pressed) => {
    const before = measure.buffers.filter(([time]) => time <= pressed).at(-1);
    if (!before || before[1] > SILENCE) return [];
    const sounding = measure.buffers.find(([time, peak]) => time > pressed && peak > SILENCE);
    return sounding ? [sounding[0] - pressed] : [];
  });
})();`;

const percentile = (sorted, fraction) => sorted[Math.min(sorted.length - 1, Math.ceil(fraction * sorted.length) - 1)] ?? NaN;
const mean = (values) => values.reduce((sum, value) => sum + value, 0) / values.length;

// {count, spanMs, meanMs, p95Ms, workMeanMs, workP95Ms} of what stopFrames() returned.
export function frameStatistics({ times, work }) {
  const deltas = times.slice(1).map((time, index) => time - times[index]);
  const sortedDeltas = [...deltas].sort((a, b) => a - b);
  const sortedWork = [...work].sort((a, b) => a - b);
  return {
    count: times.length,
    spanMs: times.at(-1) - times[0],
    meanMs: mean(deltas),
    p95Ms: percentile(sortedDeltas, 0.95),
    workMeanMs: mean(work),
    workP95Ms: percentile(sortedWork, 0.95),
  };
}

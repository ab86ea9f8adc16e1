// Measurement hooks for the game tests. The figures are reported, never asserted.
//
// MEASURE_HOOKS runs in every document before the page's scripts and sets up
// window.hulvenorMeasure:
//   frameworkIni      performance.now() of the first console line containing "framework_ini";
//   startFrames() / stopFrames()
//                     record requestAnimationFrame times, and how long the page's own frame
//                     callbacks took, in between;
//   pressToFrameMs()  for each press since startFrames(), the time until the page's next
//                     frame callback began (where the game reads the press and starts a note);
//   audioPath()       the script processor's buffer and the audio context's latencies, the
//                     rest of a note's way to the speaker.
// Music plays under the notes, so a note's first samples cannot be told apart in the mix;
// the tap-to-note time is estimated from these parts instead.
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
  let lastRecording = null;
  const requestFrame = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => requestFrame((time) => {
    const started = performance.now();
    try {
      callback(time);
    } finally {
      if (recording) {
        recording.starts.push(started);
        recording.work.push(performance.now() - started);
      }
    }
  });
  measure.startFrames = () => {
    measure.recordingSince = performance.now();
    const current = { times: [], work: [], starts: [] };
    recording = current;
    lastRecording = current;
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

  // Audio the page renders through a script processor: its buffer and the context's latency.
  const Context = window.AudioContext;
  if (Context) {
    const createScriptProcessor = Context.prototype.createScriptProcessor;
    Context.prototype.createScriptProcessor = function (...args) {
      const node = createScriptProcessor.apply(this, args);
      measure.audio = { context: this, node };
      return node;
    };
  }
  measure.audioPath = () => {
    if (!measure.audio) return null;
    const { context, node } = measure.audio;
    return {
      bufferMs: (node.bufferSize / context.sampleRate) * 1000,
      baseLatencyMs: context.baseLatency * 1000,
      outputLatencyMs: (context.outputLatency ?? 0) * 1000,
    };
  };
  // For each press since startFrames(), the time until the page's next frame callback began.
  measure.pressToFrameMs = () => {
    const starts = lastRecording?.starts ?? [];
    return measure.presses.filter((pressed) => pressed >= measure.recordingSince).flatMap((pressed) => {
      const next = starts.find((started) => started > pressed);
      return next === undefined ? [] : [next - pressed];
    });
  };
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

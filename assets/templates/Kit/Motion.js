.pragma library

// Curves for bindings that follow the progress of an AnimatorState or a Clip. A script rather than an object, so
// that a binding calls them as plain functions: a method of an object is looked up anew on every call.
//
// A curve's points belong in a property of their own, `readonly property var scaleCurve: [[0, 1], [0.3, 1.2]]`: a
// list written into the binding is made anew each time that the binding follows the clip, and is garbage a frame
// later.

// The value at `progress` of a curve through [[progress, value], ...], eased from key to key.
function keys(progress, points) {
    // A plain loop: bindings call this every frame that a clip moves, and a search with a callback, or unpacking
    // the points, cost 5% of all the game's work here.
    const count = points.length
    let after = 0
    while (after < count && !(points[after][0] > progress))
        ++after
    if (after === 0)
        return points[0][1]
    if (after === count)
        return points[count - 1][1]
    const start = points[after - 1]
    const end = points[after]
    const t = (progress - start[0]) / (end[0] - start[0])
    return start[1] + (end[1] - start[1]) * t * t * (3 - 2 * t)
}

// That curve while the clip plays, and `rest` otherwise.
function play(clip, points, rest) {
    return clip.active ? keys(clip.progress, points) : rest
}

// From 0 to 1 while `progress` goes from `start` to `end`.
function span(progress, start, end) {
    return Math.max(0, Math.min(1, (progress - start) / (end - start)))
}

// From 0 to 1, fast at first.
function settle(progress) {
    return 1 - Math.pow(1 - progress, 3)
}

// From 0 to 1 with an overshoot.
function spring(progress) {
    const t = progress - 1
    return 1 + t * t * (2.7 * t + 1.7)
}

// Swings between -1 and 1 so many times.
function wave(progress, times) {
    return Math.sin(progress * times * 2 * Math.PI)
}

// Looks random, from 0 to 1, but is the same for the same seed.
function scatter(seed) {
    return Math.abs(Math.sin(seed * 12.9898 + 1) * 43758.5453) % 1
}

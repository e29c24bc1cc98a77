#pragma once
// What a time-scale request asks of the time manager.
enum class TimeScaleMethods : int {
    Set = 0,       // change the scale used when no request is active
    For = 1,       // push a timed (or infinite) request
    Reset = 2,     // drop every request, back to the normal scale at once
    Unfreeze = 3,  // end the newest request
};

#pragma once

#include "platform/ui/Routine.h"

class CoarseLocation {
public:
    /// Writes roughly where the device is to the trace log, once per run and only if the user allows it.
    static Ui::Routine GetLocation();

private:
    static inline bool _ran = false;
};

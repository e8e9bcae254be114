/*
 * Holds one optional process-wide callback and passes each start-up moment to it; with none set,
 * marks are dropped.
 */
#include "ui/start_up_marks.h"

namespace marevold::ui {
namespace {

StartUpRecorder recorder = nullptr;

}  // namespace

void SetStartUpRecorder(StartUpRecorder newRecorder) {
    recorder = newRecorder;
}

void MarkStartUp(const char* moment) {
    if (recorder != nullptr) recorder(moment);
}

}  // namespace marevold::ui

// Named moments of the start-up, for the measuring program: nothing is recorded unless it has
// installed a recorder.
#pragma once

namespace marevold::ui {

using StartUpRecorder = void (*)(const char* moment);

void SetStartUpRecorder(StartUpRecorder recorder);
void MarkStartUp(const char* moment);

}  // namespace marevold::ui

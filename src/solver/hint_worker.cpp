// The search for hints and dead ends on a thread of its own.
#include "solver/hint_worker.h"

namespace solver {

void HintWorker::start(const game::PlayPosition& position) {
    thread_.start([position, limits = limits_](const std::atomic<bool>& stop) {
        HintLimits stoppable = limits;
        stoppable.stop = &stop;
        return hintFrom(position, stoppable);
    });
}

void HintWorker::forget() {
    thread_.forget();
}

std::optional<game::PositionAnswer> HintWorker::takeAnswer() {
    return thread_.take();
}

} // namespace solver

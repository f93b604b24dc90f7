#include "platform/session/Session.h"

Session::Session() = default;

Session::~Session() {
    // The latest made first, so a piece made on top of another never outlives it. A piece's end
    // may reach a piece already gone, which is then made afresh and ends in its turn.
    while (!made_.empty()) {
        std::unique_ptr<AnyPiece> last = std::move(made_.back());
        made_.pop_back();
        byType_[last->index] = nullptr;
    }
}

std::size_t Session::NextPieceIndex() {
    static std::size_t next = 0;
    return next++;
}

Session& Session::Standing() {
    // Never destroyed: pieces of it may be reached while the process exits.
    static Session* standing = new Session;
    return *standing;
}

SessionScope::SessionScope() : session_(std::make_unique<Session>()), before_(Session::current_) {
    Session::current_ = session_.get();
}

SessionScope::~SessionScope() {
    // The ending session is still current while its pieces are torn down: their ends may reach it.
    session_.reset();
    Session::current_ = before_;
}

#pragma once

#include <cstddef>
#include <memory>
#include <vector>

// One run of the game: every piece of state the subsystems keep between frames (the world, the
// data objects, the registries, the random sources, the touch, the scene's address...). Each piece
// is made on its first use and torn down with the session, the latest made first, so a second run
// in the same process starts from nothing the first one left.
//
// The running game makes one and makes it current (SessionScope) for its whole life; code reaches
// state through Current(), mostly behind the thin accessors of SessionAccess.h. Without a game
// (tools, tests that build a scene by hand) a standing session answers. Main thread only.
class Session {
public:
    Session();
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // The piece of type T, default-made on first use.
    template <class T>
    T& Get() {
        const std::size_t index = PieceIndex<T>();
        if (index >= byType_.size()) byType_.resize(index + 1, nullptr);
        if (!byType_[index]) {
            // T's own making may reach other pieces, so the table is indexed again afterwards.
            auto piece = std::make_unique<Piece<T>>();
            piece->index = index;
            byType_[index] = piece.get();
            made_.push_back(std::move(piece));
        }
        return static_cast<Piece<T>*>(byType_[index])->value;
    }

    // The session of the running game, else the standing one. Inline: every piece of state is
    // reached through it, money texts and sprite lookups many times a frame.
    static Session& Current() { return current_ ? *current_ : Standing(); }

private:
    friend class SessionScope;

    struct AnyPiece {
        virtual ~AnyPiece() = default;
        std::size_t index = 0;
    };
    template <class T>
    struct Piece final : AnyPiece {
        T value{};
    };

    // A small dense number per type of piece, handed out on first use.
    static std::size_t NextPieceIndex();
    template <class T>
    static std::size_t PieceIndex() {
        static const std::size_t index = NextPieceIndex();
        return index;
    }

    // The one mutable static the game keeps: which session is running.
    static inline Session* current_ = nullptr;
    static Session& Standing();

    std::vector<AnyPiece*> byType_;
    std::vector<std::unique_ptr<AnyPiece>> made_;
};

// Makes a fresh session current for its lifetime; the one current before comes back at its end.
class SessionScope {
public:
    SessionScope();
    ~SessionScope();
    SessionScope(const SessionScope&) = delete;
    SessionScope& operator=(const SessionScope&) = delete;

    Session& session() { return *session_; }

private:
    std::unique_ptr<Session> session_;
    Session* before_;
};

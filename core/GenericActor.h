#pragma once

// Base of the settings (_Setting) and behaviour (_AI) classes of a scene object of type T.
template <class T>
class GenericActor {
public:
    explicit GenericActor(T* actor) : actor(actor) {}
    T* actor;
};

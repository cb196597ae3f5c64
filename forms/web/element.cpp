/*
 * Ties an element of the page to its events for as long as the object lives.
 */
#include "forms/web/native.h"

namespace ikt::forms::native::web {

Element::Element(const State& state, Events& events, int parent)
    : state_(state), id_(dom::Make(state.Kind, parent)) {
    Listen(id_, &events);
}

Element::~Element() {
    Listen(id_, nullptr);
    dom::Destroy(id_);
}

}  // namespace ikt::forms::native::web

#pragma once
// The page factories of the main window: one per page kind of the page table, each naming the
// form that hosts the kind and the opening operations that its typed arguments drive, in their
// order. The list of pages is this tuple; the switcher, the log-out and the rules page all go
// through it.

#include "PageTable.h"

#include <functional>
#include <tuple>

class QWidget;
class THostedForm;

namespace shell {

template <class Opening> struct TPageFactory {
    std::function<THostedForm *()> form;
    // Runs after the form is hosted; `pressed` is the control that opened the page.
    std::function<void(const Opening &, QWidget *pressed)> open;
};

template <class Openings> struct PageFactoriesOf;
template <class... Openings> struct PageFactoriesOf<std::variant<NoPage, Openings...>> {
    using type = std::tuple<TPageFactory<Openings>...>;
};
using TPageFactories = PageFactoriesOf<PageOpening>::type;

template <class Opening> TPageFactory<Opening> &factoryOf(TPageFactories &factories) {
    return std::get<TPageFactory<Opening>>(factories);
}

// Calls `fn` with every factory, in the order of the page kinds.
template <class Fn> void forEachPageFactory(TPageFactories &factories, Fn &&fn) {
    std::apply([&fn](auto &...factory) { (fn(factory), ...); }, factories);
}

} // namespace shell

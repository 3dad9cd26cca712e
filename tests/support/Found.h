#pragma once
// A lookup that a test reads through (a tree node, a list row, a child widget, a menu item):
//
//     found(form->findChild<QCheckBox *>(name), name)->click();
//
// Where the lookup found nothing, the test fails with a message naming what is missing, at the
// line that asked, and ends there: the program goes on with the next test instead of crashing
// on a null pointer. It works in helpers that return a value, where ASSERT_* cannot.

#include <gtest/gtest.h>

#include <source_location>
#include <stdexcept>
#include <string>
#include <string_view>

namespace arena::test {

// Ends the running test; GoogleTest reports it and goes on with the next test.
class MissingItem : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] inline void failMissing(std::string_view what, const std::source_location &at) {
    const std::string message = "missing: " + std::string(what);
    ADD_FAILURE_AT(at.file_name(), int(at.line())) << message;
    throw MissingItem(message);
}

template <class T>
T *found(T *item, std::string_view what,
         const std::source_location &at = std::source_location::current()) {
    if (!item)
        failMissing(what, at);
    return item;
}

// The same, named by a Qt text.
template <class T, class Text>
requires requires(const Text &t) {
    t.toStdString();
}
T *found(T *item, const Text &what,
         const std::source_location &at = std::source_location::current()) {
    if (!item)
        failMissing(what.toStdString(), at);
    return item;
}

} // namespace arena::test

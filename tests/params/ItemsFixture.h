#pragma once
// The rules page on game 7 whose sport 1 holds the men's group 11 with the event 111: the group
// and event panels, and the side panels beside them, against the fake server.

#include "ParamsFixture.h"

#include <map>

namespace paramstest {

class ItemsFixture : public ParamsFixture {
protected:
    void SetUp() override;

    void openGroup(); // the group's node clicked
    void openEvent(); // the event's node clicked
    // The requests of one operation of "Interface_Game_Para_Function".
    std::vector<fake::Received> ops(const char *functitle) const {
        return sent("Interface_Game_Para_Function", functitle);
    }
    // The answers of the records, changed by the tests before they open a node.
    fake::Answer groupAnswer, eventAnswer;
    // Answers of further operations by "functitle"; the others succeed without rows.
    std::map<std::string, std::function<fake::Answer(const fake::Received &)>> answers;
};

} // namespace paramstest

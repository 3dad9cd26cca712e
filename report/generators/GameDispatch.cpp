#include "GameDispatch.h"

namespace GameDispatch {

std::optional<int> bulletinKind(int code) {
    switch (code) {
    case 501:
    case 502:
    case 503:
    case 504:
    case 509:
    case 510:
        return code - 500;
    default:
        return std::nullopt;
    }
}

ExportCode reduceBulletinCode(int code) {
    if (code > 2000)
        return {code - 2000, Format::Excel};
    if (code > 1000)
        return {code - 1000, Format::Word};
    return {code, Format::Pdf};
}

} // namespace GameDispatch

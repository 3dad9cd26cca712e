// The .xls reader behind openWorkbook() with its compound-file layer: any bytes as a file to
// import.
#include "FuzzSupport.h"
#include "WorkbookFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzz::openAsWorkbook(fuzz::bytes(data, size), ".xls");
    return 0;
}

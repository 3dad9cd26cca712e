// The JSON model (server answers and request bodies): parsing any bytes, and writing back what
// was read so that it parses to the same value.
#include "FuzzSupport.h"

#include "shared/JsonValue.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const auto value = JsonValue::parse(fuzz::bytes(data, size));
    if (!value)
        return 0;
    const auto again = JsonValue::parse(value->toJson());
    if (!again || !(*again == *value))
        fuzz::broken("written JSON does not read back as the same value");
    (void)value->withTextValues().toJsonText();
    (void)value->text();
    return 0;
}

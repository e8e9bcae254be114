/*
 * Builds the log names of objects and finds each kind's first object number from the catalogue
 * tables.
 */
#include "core/catalogue.h"

namespace marevold {

std::string ObjectLogName(int objectNo) {
    const ObjectInfo& info = ObjectKind(objectNo);
    return std::string(info.LogWord) + " \"" + info.Name + "\"";
}

int FirstObjectOfKind(int kind) {
    for (int n = 1; n <= kObjectCount; ++n)
        if (catalogue_detail::KindOfObject(n) == kind) return n;
    // Returned for any kind outside 1..10.
    return 0;
}

}  // namespace marevold

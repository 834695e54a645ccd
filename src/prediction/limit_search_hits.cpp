/*
 * Hands out one function-local static list, constructed at the first call.
 */
#include "prediction/limit_search_hits.h"

tselfzb& limit_search_hits() {
    static tselfzb hits;
    return hits;
}

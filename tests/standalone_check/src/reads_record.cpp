// Reads a field of a type it sees only declared: compiles only after something else included
// record.h.
#include "record_list.h"

int first_issue() { return first_record()->issue; }

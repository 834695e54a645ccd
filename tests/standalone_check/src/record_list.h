#pragma once
// Declares the record only; a source that reads a field must include record.h itself.
struct record;
record* first_record();

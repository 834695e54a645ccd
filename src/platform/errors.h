#pragma once
// The distinct error kinds that travel from the engines to their callers. Callers tell them apart
// (a range error is reported differently from an overflow), so each is its own type.
#include <stdexcept>
#include <string>

class orvanta_error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An index or value outside the bounds of an array, a set or a table.
class range_error : public orvanta_error {
public:
    using orvanta_error::orvanta_error;
};

// A 32-bit integer result that does not fit.
class overflow_error : public orvanta_error {
public:
    using orvanta_error::orvanta_error;
};

// A text that is not a number where a number is required.
class conversion_error : public orvanta_error {
public:
    using orvanta_error::orvanta_error;
};

// Integer division or modulo by zero.
class division_error : public orvanta_error {
public:
    using orvanta_error::orvanta_error;
};

// A floating-point result that is not a number (0/0, overflow, average of nothing).
class float_error : public orvanta_error {
public:
    using orvanta_error::orvanta_error;
};

// A file that cannot be created, read or written. The message names the file.
class io_error : public orvanta_error {
public:
    using orvanta_error::orvanta_error;
};

// An operation that the program's state does not allow yet or at the moment: evaluating before the
// engines were made ready for the current lottery type and play way, or changing that state while
// a job evaluates on it.
class state_error : public orvanta_error {
public:
    using orvanta_error::orvanta_error;
};

// Allowed: nothing.

/*
 * Completes the record type, so that a source including it can read issue.
 */
#pragma once
struct record {
    int issue;
};

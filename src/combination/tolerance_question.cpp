/*
 * Puts the tolerance question through ask_yes_no with No as default.
 */
#include "combination/tolerance_question.h"

#include "platform/messages.h"

bool ask_tolerance() { return ask_yes_no(tolerance_question_text, tolerance_question_caption, answer::no); }

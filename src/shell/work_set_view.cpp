/*
 * Both functions run a registered step by name; the work belongs to that step.
 */
#include "shell/work_set_view.h"

#include "store/store_registry.h"

void rebuild_view_and_context() { registered_steps().run(step_name(program_step::rebuild_work_set)); }

void prepare_context() { registered_steps().run(step_name(program_step::evaluation_context)); }

#pragma once
// The aggregate and history functions of the condition-formula language.
//  - On the current draw: max, min, mid, abs, aver, in, index, range, round, rc and if (the only
//    one that leaves an argument unevaluated: the branch it does not choose).
//  - Over earlier draws of active_work_set(): sum, count, ma (a window of n draws ending at the
//    current one), ylz and ylz_limit (omission of the current value), zf (change since the
//    previous draw) and ref (the value n draws back). They put the cursor back by row number;
//    after an error it stays where the error happened, as with every node.
// Arguments a function does not read are not evaluated.

// Binds the eighteen names in the function table, each with the number of arguments it reads.
void register_aggregate_functions();

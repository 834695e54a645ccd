#pragma once
// "保存结果" of the statistics dialogs: the save dialog titled "保存结果" with the filter
// "结果文件(*.txt)|*.txt" in the working folder; ".txt" is appended when the name holds none and
// every memo line is written. A cancel writes nothing; a file that cannot be written gives its
// message and the file there stays as it was.
class QPlainTextEdit;

void save_statistics_result(const QPlainTextEdit& memo);

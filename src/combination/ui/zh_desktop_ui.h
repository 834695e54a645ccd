#pragma once
// The desktop behind the combination window's operations (combination/zh_desktop.h): the progress
// bar of a long job, the listing viewer in place of notepad, the clipboard, the sounds, and the
// message to the chart pages.
#include <functional>
#include <string>

#include "store/evaluation_job.h"

class QWidget;

// Fills the slots of zh_desktop(); install_combination() calls it.
void provide_zh_desktop();

// Runs work(control) on a thread of its own. When it takes longer than show_after_ms a modal
// progress bar with `text` and a "取消" button shows (the windows keep painting, input goes to the
// bar only); until then user input waits. True when the work ran to its end; an error of the work
// is raised again here once its thread has ended.
bool run_with_progress(const std::string& text, const std::function<void(job_control&)>& work, int show_after_ms = 250);

// A read-only viewer of a text file of the program (GBK), not modal; it deletes itself on close.
QWidget* show_text_file_viewer(const std::string& caption, const std::string& path);

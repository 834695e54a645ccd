#pragma once
// The shared wait box for a step that runs on the GUI thread: a wait_scope shows its text for as
// long as it lives and hides the box however the step ends (an error included). The window is the
// shell's wait-box slot (provided by install_shell); without it the texts go nowhere. Work that can
// run on data of its own goes through run_long_job (shell/desktop.h) instead.
#include <string>

// Shows `text` in the box, or hides it for an empty text. Windows use wait_scope; only the scope
// and the box's own tests call this.
void show_wait(const std::string& text);

class wait_scope {
public:
    explicit wait_scope(const std::string& text) { show_wait(text); }
    ~wait_scope() { show_wait(""); }
    wait_scope(const wait_scope&) = delete;
    wait_scope& operator=(const wait_scope&) = delete;
};

// The step texts used by the long operations.
inline constexpr const char* wait_text_configuring = "请稍候，正在配置中...";
inline constexpr const char* wait_text_saving_settings = "正保存配置...";
inline constexpr const char* wait_text_saving = "正在保存中，请稍候...";
inline constexpr const char* wait_text_loading = "正在载入中，请稍候...";

// What the box does with a text, apart from its widgets: the label stands at left 32 and is as wide
// as the text plus 30 pixels, the box 10 pixels wider than the label's right edge. An empty text
// stops the animation and the redraw timer and hides the box; any other text shows it (when
// hidden) and starts both (when stopped).
class wait_box_model {
public:
    static constexpr int label_left = 32;

    // text_width: the text's width in the label's font.
    void apply(const std::string& text, int text_width);

    const std::string& text() const { return text_; }
    int label_width() const { return label_width_; }
    int box_width() const { return label_left + label_width_ + 10; }
    bool shown() const { return shown_; }
    bool animating() const { return animating_; }
    // True once for the apply that made a hidden box visible (the view places it then).
    bool just_shown() const { return just_shown_; }

private:
    std::string text_;
    int label_width_ = 30;
    bool shown_ = false;
    bool animating_ = false;
    bool just_shown_ = false;
};

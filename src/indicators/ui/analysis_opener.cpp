/*
 * Routes a request to the shared dialog or the embedded window. The model is prepared first and
 * the window is reset from it before being shown; if preparation fails, the window is neither
 * reset nor opened.
 */
#include "indicators/ui/analysis_opener.h"

#include <QPointer>

#include "store/draw_tables.h"
#include "store/row_restore.h"
#include "indicators/series_opener.h"
#include "indicators/ui/tf_zbpxz.h"

namespace {
QPointer<Tf_zbpxz>& embedded_window() {
    // QPointer turns null when Qt destroys the window, so make_embedded_analysis_window can then
    // build a new one.
    static QPointer<Tf_zbpxz> w;
    return w;
}
}  // namespace

Tf_zbpxz* f_zbpxz() { return shared_instance<Tf_zbpxz>(); }

Tf_zbpxz* make_embedded_analysis_window(QWidget* panel) {
    if (!embedded_window()) embedded_window() = Tf_zbpxz::embedded_in(panel);
    return embedded_window();
}

Tf_zbpxz* f_zbpxz_embedded() { return embedded_window(); }

void open_series_analysis(const series_analysis_request& request) {
    if (request.instance == analysis_instance::embedded) {
        Tf_zbpxz* w = f_zbpxz_embedded();
        if (!w || !prepare_series(w->model(), request)) return;
        w->reset_for_series();
        w->show();
        return;
    }
    Tf_zbpxz* w = f_zbpxz();
    const row_restore restore(work_set);
    if (!prepare_series(w->model(), request)) return;
    w->reset_for_series();
    // Opened again from inside itself (a tab's own opener): the shown window takes the new series.
    if (!w->isVisible()) w->exec();
}

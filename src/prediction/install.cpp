#include "prediction/install.h"

#include "prediction/predict_xml.h"
#include "prediction/zhgl_xml.h"

void install_prediction_logic(logic_contract& c) {
    c.stores.push_back({store_id::predict_xml,
                        {[] { load_predict_xml(default_predict_xml_file()); },
                         [] { save_predict_xml(default_predict_xml_file()); }, [] { mlszh_schemes.clear(); }}});
    // The search plans are loaded by the search-plan page on each type change (program_stores::load).
    c.stores.push_back({store_id::zhgl_xml, {[] { load_zhgl_xml(); }, [] { save_zhgl_xml(); }, {}}});
}

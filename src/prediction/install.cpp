#include "prediction/install.h"

#include "prediction/predict_xml.h"
#include "prediction/zhgl_xml.h"
#include "platform/app_dir.h"

void install_prediction_logic(logic_contract& c) {
    c.stores.push_back({store_id::predict_xml,
                        {[] { load_predict_xml(default_predict_xml_file()); },
                         [] { save_predict_xml(default_predict_xml_file()); }, [] { mlszh_schemes.clear(); }}});
    // The search plans load with the start and on each type or play-way change (program_stores::load);
    // their file lies in the program folder of this run.
    c.stores.push_back({store_id::zhgl_xml,
                        {[] {
                             zhgl_xml_path = app_path("save/zhgl_xml_file.xml");
                             load_zhgl_xml();
                         },
                         [] { save_zhgl_xml(); },
                         {}}});
}

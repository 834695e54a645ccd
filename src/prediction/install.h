#pragma once
// The prediction windows' stores without windows: the prediction schemes of the current play way
// (loaded by the prediction page through the store, so that a close writes them only once they
// were read) and the search-plan settings file. install_prediction() (prediction/ui/install.h)
// calls this.
#include "store/store_registry.h"

inline constexpr store_id predict_xml_store{"predict_xml"};
inline constexpr store_id zhgl_xml_store{"zhgl_xml"};

void install_prediction_logic(logic_contract& c);

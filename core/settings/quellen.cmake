target_sources(core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/admin_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/dateiendung.cpp
    ${CMAKE_CURRENT_LIST_DIR}/registrierungsdatei.cpp
    ${CMAKE_CURRENT_LIST_DIR}/umgebung.cpp
)

target_sources(core_tests PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/bankdaten_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/dateiendung_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/einstellungsspeicher_fehler_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/einstellungsspeicher_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/vermieter_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/zuletzt_test.cpp
)

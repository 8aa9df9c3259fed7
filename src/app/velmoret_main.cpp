/*
 * Entry point that runs the editor under the velmoret build settings.
 */
#include "settings/BuildSettings.h"
#include "app/runEditor.h"

int main(int argc, char** argv)
{
    return runEditor(argc, argv, velmoretSettings());
}

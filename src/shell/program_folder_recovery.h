#pragma once
// What a start finds after the program was killed: a settings-profile switch cut short is finished
// or undone (save/ holds one profile, whole), and the temporary files of saves that never
// completed are removed from the folders the program writes (the program folder, database/ and
// save/ with its subfolders). Runs before anything reads save/.
void recover_program_folder();

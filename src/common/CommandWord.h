#pragma once

#include <QString>

// What a user command word does; stored in the database as the number.
enum CommandWordType {
    CommandOpenWebsite = 0, // target = address
    CommandOpenFile = 1,    // target = path
    CommandOpenFolder = 2,  // target = path
    CommandShortcut = 3,    // pro = decimal key codes joined by "#,#"
    CommandGiveText = 4,    // target = the text
};

// A spoken phrase of the user's and what it does.
struct CommandWord
{
    int id = 0; // given by the database; ignored on insert
    QString keyword;
    QString target;
    QString pro;
    int type = CommandOpenWebsite;
};

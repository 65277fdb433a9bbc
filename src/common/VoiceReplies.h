#pragma once

#include <QList>
#include <QString>

// What the server made of a recognised sentence ("semanticParsing/semanticParsing").
struct SemanticParsingResult
{
    QString structure;
    int serviceCategory = 0;
    int serviceModel = 0;
    int saveService = 0;
    int isSearch = 0;
    int enableUrl = 0;
    QString website;
    QString searchUrl; // '*' stands for the search words
    QString searchWord;
    QString hintContent;
};

// One translated segment of the translation service's reply.
struct TransResult
{
    QString src;
    QString dst;
};

// The translation service's reply: results, or the service's error.
struct BaiduTranslateMessage
{
    bool isError = false;
    QString error_code;
    QString error_msg;
    QString from;
    QString to;
    QList<TransResult> trans_result;
};
